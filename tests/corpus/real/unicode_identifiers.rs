#[derive(Debug)]
pub struct Größe {
    pub länge: f64,
    pub höhe: f64,
    pub ширина: f64,
    pub 深さ: f64,
    pub μ: f64,
    _ñ: (),
}
