#[tarvo(rename = "n")]
#[limits(max = 0x1F_u8, min = -1i32, ratio = 2.5e3f32, exp = 1e-5, oct = 0o17, bin = 0b1010)]
struct Numbers {
    bits: [u8; 0x10],
}
