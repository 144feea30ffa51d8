pub(in crate::net) struct Addr(pub(crate) [u8; 4], pub(super) u16, #[cfg(ipv6)] pub (crate) [u8; 16], pub ((u8, u8)));
