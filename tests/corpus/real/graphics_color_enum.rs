#[derive(Copy, Clone, Debug, PartialEq)]
#[repr(C)]
pub enum Color {
    Rgba(f32, f32, f32, f32),
    Hsla { h: f32, s: f32, l: f32, a: f32 },
    Named(&'static str),
    Transparent,
}
