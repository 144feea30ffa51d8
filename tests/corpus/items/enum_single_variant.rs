#[derive(Serialize)]
enum Only {
    One { value: String },
}
