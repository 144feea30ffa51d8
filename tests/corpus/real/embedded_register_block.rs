#[repr(C)]
#[doc = "Register block"]
pub struct RegisterBlock {
    #[doc = "0x00 - control register 1"]
    pub cr1: crate::Reg<cr1::CR1_REG>,
    #[doc = "0x04 - control register 2"]
    pub cr2: crate::Reg<cr2::CR2_REG>,
    _reserved2: [u8; 0x08],
    #[doc = "0x10 - status register"]
    pub sr: crate::Reg<sr::SR_REG>,
    #[cfg(any(feature = "stm32f401", feature = "stm32f411", all(feature = "stm32f446", not(feature = "lite"))))]
    pub extra: crate::Reg<extra::EXTRA_REG>,
}
