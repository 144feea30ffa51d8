pub struct W where Self: Sized;
