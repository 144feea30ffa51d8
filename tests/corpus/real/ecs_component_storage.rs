#[derive(Component, Debug, Default, Clone, Copy, PartialEq)]
#[component(storage = "SparseSet")]
pub struct Velocity {
    pub linvel: Vec3,
    pub angvel: Vec3,
}
