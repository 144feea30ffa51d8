#[derive(Debug, Clone, Copy)]
pub struct Tolerance {
    #[tarvo(default = "Tolerance::default_eps")]
    pub epsilon: f64,
    pub scale: [f32; 3],
}
