/// A GPIO pin in a given mode.
#[cfg_attr(feature = "defmt", derive(defmt::Format))]
pub struct Pin<const P: char, const N: u8, MODE = Input<Floating>> {
    _mode: PhantomData<MODE>,
}
