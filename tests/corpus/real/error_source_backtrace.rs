#[derive(Debug, Error)]
#[error("failed to read `{path}`: {source}", path = path.display())]
pub struct ReadError {
    path: std::path::PathBuf,
    #[source]
    source: std::io::Error,
    #[backtrace]
    backtrace: std::backtrace::Backtrace,
}
