#[derive(Clone, Copy, PartialEq, Eq, Hash, PartialOrd, Ord, Default)]
pub struct Duration {
    seconds: i64,
    nanoseconds: Nanoseconds,
    padding: Padding,
}
