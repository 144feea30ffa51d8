#[derive(Builder, Derivative, Debug)]
#[builder(setter(into), build_fn(validate = "Self::validate", error = "BuildError"))]
#[derivative(PartialEq, Hash)]
pub struct Request {
    #[builder(default = "Method::GET")]
    method: Method,
    url: Url,
    #[builder(default, setter(strip_option, each(name = "header", into)))]
    headers: Vec<(String, String)>,
    #[derivative(PartialEq = "ignore", Hash = "ignore", Debug = "ignore")]
    #[builder(setter(skip))]
    created: std::time::Instant,
}
