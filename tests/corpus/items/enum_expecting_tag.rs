#[derive(Deserialize)]
#[tarvo(tag = "kind", expecting = "a tagged shape")]
enum Tagged {
    #[tarvo(rename = "sq")]
    Square { side: f32 },
    #[tarvo(rename = "ci", alias = "circle")]
    Circle { radius: f32 },
}
