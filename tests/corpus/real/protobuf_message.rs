#[allow(clippy::derive_partial_eq_without_eq)]
#[derive(Clone, PartialEq, ::prost::Message)]
pub struct HelloRequest {
    #[prost(string, tag = "1")]
    pub name: ::prost::alloc::string::String,
    #[prost(message, optional, tag = "2")]
    pub header: ::core::option::Option<super::common::Header>,
    #[prost(enumeration = "Kind", tag = "3")]
    pub kind: i32,
    #[prost(bytes = "vec", tag = "4")]
    pub payload: ::prost::alloc::vec::Vec<u8>,
    #[prost(map = "string, int64", tag = "5")]
    pub counters: ::std::collections::HashMap<::prost::alloc::string::String, i64>,
    #[prost(oneof = "hello_request::Body", tags = "6, 7")]
    pub body: ::core::option::Option<hello_request::Body>,
}
