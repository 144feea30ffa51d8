#[derive(Serialize)]
pub struct Wrapped<'a, T>(#[tarvo(borrow)] pub &'a T, pub usize)
where
    T: Serialize + ?Sized + 'a;
