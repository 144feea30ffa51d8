pub(crate) struct Callbacks {
    pub(crate) on_spawn: Option<std::sync::Arc<dyn Fn(&TaskMeta<'_>) + Send + Sync + 'static>>,
    pub(crate) on_park: Option<std::sync::Arc<dyn Fn() + Send + Sync>>,
    pub(crate) name_fn: std::sync::Arc<dyn Fn() -> String + Send + Sync + 'static>,
}
