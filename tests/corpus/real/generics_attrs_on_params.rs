pub struct Guarded<#[cfg(feature = "lt")] 'a, #[may_dangle] T, #[cfg_attr(x, allow(unused))] const N: usize> {
    val: [T; N],
    #[cfg(feature = "lt")]
    r: &'a (),
}
