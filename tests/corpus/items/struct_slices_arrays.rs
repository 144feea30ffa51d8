pub struct Tables {
    lookup: [u8; 256],
    pairs: [(u8, u8); 16],
    grid: [[f32; 4]; 4],
    computed: [u32; SIZE * 2 + 1],
    boxed: Box<[u16]>,
}
