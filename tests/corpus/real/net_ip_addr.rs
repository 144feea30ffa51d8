#[derive(Copy, Clone, Eq, PartialEq, Hash, PartialOrd, Ord)]
pub enum IpAddr {
    /// An IPv4 address.
    V4(#[cfg_attr(feature = "tarvo", tarvo(with = "v4"))] Ipv4Addr),
    /// An IPv6 address.
    V6(Ipv6Addr),
}
