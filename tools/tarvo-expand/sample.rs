/// A config record as a user writes it, with two attribute mistakes.
#[derive(Debug, Serialize)]
#[tarvo(rename_all = "kebab", deny_unknown_fields)]
pub struct Config<'a> {
    #[tarvo(rename = "listen-address")]
    address: &'a str,
    #[tarvo(skip_serializing_if = 5)]
    retries: Option<u32>,
}
