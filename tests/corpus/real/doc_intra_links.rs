/// See [`Self::new`], [`crate::Config`], [`Vec<T>`] and [std::mem::swap()].
///
/// <div class="warning">HTML in docs & entities &amp; &lt;</div>
#[derive(Debug)]
pub struct Linked<'a> {
    /// Borrowed from [`Linked::source`].
    pub text: &'a str,
}
