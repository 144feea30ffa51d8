#[derive(Serialize)]
#[tarvo(remote = "Span")]
pub struct SpanDef {
    #[tarvo(getter = "Span::start")]
    start: usize,
    #[tarvo(getter = "Span::end")]
    end: usize,
}
