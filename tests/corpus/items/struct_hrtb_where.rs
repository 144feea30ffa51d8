pub struct Callback<F>
where
    F: for<'a> Fn(&'a str) -> Result<(), Error>,
{
    f: F,
}
