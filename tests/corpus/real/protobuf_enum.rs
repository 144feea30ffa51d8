#[derive(Clone, Copy, Debug, PartialEq, Eq, Hash, PartialOrd, Ord, ::prost::Enumeration)]
#[repr(i32)]
pub enum Kind {
    Unset = 0,
    Unary = 1,
    ServerStreaming = 2,
    ClientStreaming = 3,
    BidiStreaming = 4,
}
