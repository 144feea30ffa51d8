pub struct Window<const W: usize = 80, const H: usize = { 24 }, const D: isize = -1, const Z: u8 = { 2 + 3 * 4 }>;
