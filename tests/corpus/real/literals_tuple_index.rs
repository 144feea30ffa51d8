#[attr(x = a.0.1, y = b.0 .1, z = t.0.0.0)]
#[attr(r = 0..10, s = 0..=255, t = ..5, u = 1.., v = 1. .. 2.)]
pub struct TupleIndex(u8);
