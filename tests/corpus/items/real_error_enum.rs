#[derive(Debug)]
#[non_exhaustive]
pub enum Error {
    Io(std::io::Error),
    Parse { line: usize, column: usize, msg: String },
    Utf8(#[from] core::str::Utf8Error),
    Custom(Box<dyn std::error::Error + Send + Sync + 'static>),
}
