#[derive(Copy, Clone, Debug, PartialEq, Eq, Hash)]
#[repr(usize)]
enum LevelInner {
    /// The "trace" level.
    Trace = 0,
    /// The "debug" level.
    Debug = 1,
    /// The "info" level.
    Info = 2,
    /// The "warn" level.
    Warn = 3,
    /// The "error" level.
    Error = 4,
}
