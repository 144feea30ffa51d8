pub struct Slice<'a, T>(&'a [T], usize);
