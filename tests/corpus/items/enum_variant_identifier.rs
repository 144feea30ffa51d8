#[derive(Deserialize)]
#[tarvo(variant_identifier)]
enum Kind {
    Alpha,
    Beta,
}
