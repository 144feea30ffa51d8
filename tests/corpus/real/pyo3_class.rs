#[pyclass(name = "Tokenizer", module = "fasttok", subclass, frozen)]
#[derive(Clone)]
pub struct PyTokenizer {
    #[pyo3(get, set)]
    pub vocab_size: usize,
    #[pyo3(get, name = "lowercase")]
    lower: bool,
    inner: std::sync::Arc<Tokenizer>,
}
