#[derive(Debug, Eq, PartialEq, TryFromPrimitive, IntoPrimitive)]
#[repr(u8)]
#[num_enum(error_type(name = CustomError, constructor = CustomError::new))]
pub enum Number {
    Zero = 0,
    #[num_enum(alternatives = [2, 3..=5])]
    OneOrMore = 1,
    #[num_enum(catch_all)]
    NonZero(u8),
}
