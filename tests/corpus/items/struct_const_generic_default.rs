pub struct Matrix<T = f64, const R: usize = 3, const C: usize = 3> {
    cells: [[T; C]; R],
}
