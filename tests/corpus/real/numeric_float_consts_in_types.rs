pub struct Tuning<const A: i32 = -1, const B: u8 = 0xff, const C: bool = { 1e-3_f64 > 0.0 }> {
    rate: [f32; { (1.5e3 as usize) / 100 }],
    ratio: [u8; 2usize.pow(3)],
}
