#[pin_project::pin_project(PinnedDrop, project = TimeoutProj, project_replace = TimeoutProjOwn)]
#[must_use = "futures do nothing unless you `.await` or poll them"]
#[derive(Debug)]
pub struct Timeout<T> {
    #[pin]
    value: T,
    #[pin]
    delay: Sleep,
}
