#[allow(clippy::derive_partial_eq_without_eq)]
#[derive(Clone, PartialEq, ::prost::Oneof)]
pub enum Body {
    #[prost(string, tag = "6")]
    Text(::prost::alloc::string::String),
    #[prost(message, tag = "7")]
    Structured(super::Structured),
}
