#[derive(Deserialize)]
enum Conf {
    Full {
        #[tarvo(default)]
        verbose: bool,
        #[tarvo(default = "defaults::level")]
        level: u8,
    },
}
