#[derive(Clone, Copy, Serialize)]
pub struct SMatrix<T: Scalar, const R: usize, const C: usize> {
    #[tarvo(bound = "T: Serialize")]
    data: [[T; R]; C],
}
