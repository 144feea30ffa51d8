pub struct Scoped<'env, 'scope: 'env, 'a: 'b + 'c, 'b, 'c, T: 'a + ?Sized, U = &'static str>
where
    'a: 'static,
    T: 'env,
{
    env: &'env T,
    scope: &'scope mut Vec<&'a &'b &'c U>,
}
