pub enum Either<L, R> {
    Left(#[pin] L),
    Right(#[pin] R),
}
