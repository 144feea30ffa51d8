pub struct PoolOptions<DB: Database> {
    pub(crate) test_before_acquire: bool,
    pub(crate) after_connect: Option<
        std::sync::Arc<
            dyn Fn(&mut DB::Connection, PoolConnectionMetadata) -> futures_core::future::BoxFuture<'_, Result<(), Error>>
                + 'static
                + Send
                + Sync,
        >,
    >,
    pub(crate) max_connections: u32,
    pub(crate) acquire_timeout: std::time::Duration,
    pub(crate) parent_pool: Option<Pool<DB>>,
}
