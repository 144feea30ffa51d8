#[pin_project]
#[derive(Debug, Clone)]
#[must_use = "futures do nothing unless you `.await` or poll them"]
pub struct Instrumented<T> {
    #[pin]
    inner: core::mem::ManuallyDrop<T>,
    span: Span,
}
