/// Builds a runtime with custom configuration values.
pub struct Builder {
    kind: Kind,
    enable_io: bool,
    enable_time: bool,
    start_paused: bool,
    worker_threads: Option<usize>,
    max_blocking_threads: usize,
    pub(super) thread_name: ThreadNameFn,
    pub(super) thread_stack_size: Option<usize>,
    pub(super) after_start: Option<Callback>,
    pub(super) before_stop: Option<Callback>,
    pub(super) keep_alive: Option<Duration>,
    pub(super) global_queue_interval: Option<u32>,
    pub(super) event_interval: u32,
    #[cfg(runtime_unstable)]
    pub(super) unhandled_panic: UnhandledPanic,
}
