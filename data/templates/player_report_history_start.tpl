<table class="history"><tr><th colspan="2" class="title">Player History</th></tr>
