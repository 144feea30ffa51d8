#[derive(Serialize)]
#[tarvo(crate = "self::reexport::tarvo")]
struct Local {
    value: i8,
}
