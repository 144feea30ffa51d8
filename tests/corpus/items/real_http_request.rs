/// An HTTP request as the router sees it.
#[derive(Debug, Clone, Serialize, Deserialize)]
#[tarvo(rename_all = "camelCase", deny_unknown_fields)]
pub struct HttpRequest<'a> {
    pub method: Method,
    #[tarvo(borrow)]
    pub path: Cow<'a, str>,
    #[tarvo(default, skip_serializing_if = "HeaderMap::is_empty")]
    pub headers: HeaderMap,
    #[tarvo(with = "base64")]
    pub body: Vec<u8>,
}
