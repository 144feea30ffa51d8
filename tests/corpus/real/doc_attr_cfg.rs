#[cfg_attr(docsrs, doc(cfg(all(feature = "macros", feature = "rt"))))]
#[doc(alias = "spawn")]
#[doc(alias("run", "start"))]
pub struct LocalSet {
    tick: core::cell::Cell<u8>,
    context: std::rc::Rc<Context>,
    _not_send: PhantomData<*const ()>,
}
