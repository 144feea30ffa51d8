#[derive(Debug, Clone, PartialEq, Eq)]
#[non_exhaustive]
pub enum RData {
    A(std::net::Ipv4Addr),
    AAAA(std::net::Ipv6Addr),
    CNAME(Name),
    MX { preference: u16, exchange: Name },
    TXT(Vec<Box<[u8]>>),
    SRV { priority: u16, weight: u16, port: u16, target: Name },
    Unknown { code: u16, rdata: NULL },
}
