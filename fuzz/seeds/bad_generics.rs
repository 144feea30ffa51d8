struct S<T: for<> Fn(&u8) -> > { x: <T as>::A }
