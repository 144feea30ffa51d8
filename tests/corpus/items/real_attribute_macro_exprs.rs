#[tarvo(rename = "x", default)]
#[validate(range(min = 1, max = 100), custom = "check", regex(path = *RE, code = "bad"))]
#[builder(setter(into, strip_option), default = "Vec::new()")]
pub struct Form {
    #[validate(length(min = 1))]
    #[tarvo(rename = "userName")]
    user_name: String,
}
