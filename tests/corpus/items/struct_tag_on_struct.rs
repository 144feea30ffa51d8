#[derive(Serialize)]
#[tarvo(tag = "type")]
struct Tagged {
    id: u32,
}
