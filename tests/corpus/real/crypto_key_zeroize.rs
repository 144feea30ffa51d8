#[derive(Clone, Zeroize, ZeroizeOnDrop)]
#[zeroize(drop)]
pub struct SecretKey {
    #[zeroize(skip)]
    curve: Curve,
    bytes: [u8; 32],
}
