#[derive(Copy, Clone, Debug, PartialEq, Eq)]
#[allow(non_camel_case_types)]
#[repr(u16)]
pub enum Interrupt {
    #[doc = "0 - Window Watchdog interrupt"]
    WWDG = 0,
    #[doc = "1 - PVD through EXTI line detection interrupt"]
    PVD = 1,
    #[cfg(not(feature = "stm32f410"))]
    TAMP_STAMP = 2,
    #[doc = "81 - FPU"]
    FPU = 81,
}
