#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash)]
#[tarvo(rename_all = "PascalCase")]
pub enum SameSite {
    Strict,
    Lax,
    None,
}
