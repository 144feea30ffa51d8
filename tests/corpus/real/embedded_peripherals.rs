#[allow(non_snake_case)]
pub struct Peripherals {
    #[doc = "GPIOA"]
    pub GPIOA: GPIOA,
    #[doc = "RCC"]
    pub RCC: RCC,
    #[cfg(feature = "usb")]
    pub OTG_FS_GLOBAL: OTG_FS_GLOBAL,
}
